; light palette: pale pastels and grey lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$6E6E6E
Color_Deg_Metka=$8C8C8C
Color_Planets_Metka_Chart1=$6464E6
Color_Planets_Metka_Chart2=$E66464
Color_ZodiacColor1=$E1E1FF
Color_ZodiacColor2=$DCF5E1
Color_ZodiacColor3=$DCFAFF
Color_ZodiacColor4=$FFEBDC
Color_Card_Cusp_Chart1=$5050DC
Color_Second_Wheel_Filler=$FAFAFA
