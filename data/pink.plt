; pink palette: pinks and rose lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$663399
Color_Deg_Metka=$663399
Color_Planets_Metka_Chart1=$6633CC
Color_Planets_Metka_Chart2=$993366
Color_ZodiacColor1=$CC99FF
Color_ZodiacColor2=$FFCCFF
Color_ZodiacColor3=$9933FF
Color_ZodiacColor4=$CC99CC
Color_Card_Cusp_Chart1=$6600CC
Color_Second_Wheel_Filler=$FFCCFF
